"""The description orvessa-pack reads, for the bench scripts: pages with every field at its
plain value, so that a bench names only what it measures."""


def page(name, color="C0C0C0", objects=(), width=640, height=480, starts_hidden=False,
         transition=0, duration=0, direction=0, sub_style=0, block_width=0):
    return {
        "name": name, "caption": name, "client_width": width, "client_height": height,
        "opacity": 255, "background_lightness": 0, "background_gaussian_blur": 0,
        "background_contrast": 0, "background_saturation": 0, "background_sharpening": 0,
        "background_sponge": 0, "cursor": 0,
        "window": {
            "right_to_left": False, "position": 0, "system_menu": True, "minimize_box": True,
            "maximize_box": False, "help_box": False, "sizeable": False, "stay_on_top": False,
            "border_line": False, "no_snap": False, "frame": 0, "horizontal_scroll_bar": False,
            "vertical_scroll_bar": False, "opacity_on": False, "smooth_stretch": False,
            "gray_scale": False, "flip_horizontal": False, "emboss": False, "invert": False,
            "flip_vertical": False, "background_transparent": False, "background_style": 0,
            "background_transparent_color": "000000", "color_keying": False,
            "key_color": "000000", "double_buffered": True, "starts_hidden": starts_hidden,
            "transition": transition, "transition_duration": duration, "page_color": color},
        "transition_options": {"direction": direction, "first_option": False,
                               "second_option": False},
        "transition_style": 0, "transition_sub_style": sub_style,
        "transition_block_width": block_width, "transition_block_height": 0,
        "transition_mask": "", "objects": list(objects)}


def project(pages):
    return {
        "application": {
            "title": "Bench", "hint_pause": 500, "display_mode_switches": [0, 0],
            "display_mode": "",
            "options": {
                "cursor_shadow_off": False, "screen_saver_off": False,
                "swap_mouse_buttons": False, "menu_fade_off": False, "extract_all": False,
                "hints_follow_mouse": False, "hint_color": "FFFFE1", "hint_text_color": "000000",
                "run_without_flash": True, "hint_hide_pause": 2500}},
        "appended_payload": "0",
        "pages": pages}
