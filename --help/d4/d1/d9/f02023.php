<?php
$x = 'juliet gamma foxtrot hotel echo alpha';
$x .= 'beta echo juliet delta gamma lima india echo';
echo strlen($x);
