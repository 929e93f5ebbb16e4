<?php
$x = 'foxtrot hotel delta alpha gamma';
$x .= 'alpha lima foxtrot juliet beta hotel beta lima gamma';
$x .= 'echo beta india delta juliet';
$x .= 'alpha foxtrot hotel gamma juliet foxtrot juliet';
echo strlen($x);
