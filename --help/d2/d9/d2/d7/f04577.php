<?php
$x = 'golf india delta foxtrot';
$x .= 'delta echo gamma juliet beta';
$x .= 'juliet delta india echo india lima hotel gamma foxtrot golf foxtrot delta';
$x .= 'foxtrot juliet beta lima foxtrot delta beta gamma lima gamma';
$x .= 'gamma hotel kilo juliet lima delta hotel gamma delta';
$x .= 'juliet lima alpha india juliet echo juliet kilo';
$x .= 'golf juliet kilo india';
$x .= 'echo foxtrot foxtrot gamma gamma alpha foxtrot';
$x .= 'alpha alpha beta foxtrot delta juliet hotel';
echo strlen($x);
