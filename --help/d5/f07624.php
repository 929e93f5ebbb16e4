<?php
$x = 'foxtrot juliet delta gamma beta india delta hotel juliet';
$x .= 'gamma hotel gamma beta';
$x .= 'golf juliet alpha juliet beta echo lima delta lima gamma';
$x .= 'alpha foxtrot juliet beta echo';
echo strlen($x);
