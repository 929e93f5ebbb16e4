<?php
$x = 'echo gamma golf beta golf hotel echo lima alpha beta gamma';
$x .= 'delta gamma delta india india gamma lima kilo';
$x .= 'golf alpha foxtrot';
echo strlen($x);
