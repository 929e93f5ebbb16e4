<?php
$x = 'hotel foxtrot juliet lima gamma';
$x .= 'golf echo echo';
echo strlen($x);
