<?php /* Adminer */ $admin_tools_marker = 'adminer_login_form';
