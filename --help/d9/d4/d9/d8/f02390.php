<?php
$x = 'golf hotel echo beta hotel';
$x .= 'golf juliet kilo foxtrot golf';
echo strlen($x);
