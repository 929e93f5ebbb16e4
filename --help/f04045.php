<?php
$x = 'lima foxtrot delta india india india hotel';
$x .= 'beta delta echo alpha lima alpha golf gamma';
echo strlen($x);
