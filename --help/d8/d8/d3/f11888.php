<?php
$x = 'juliet echo alpha golf echo kilo golf delta echo foxtrot golf';
$x .= 'echo echo beta delta india echo foxtrot';
$x .= 'echo hotel beta india foxtrot';
echo strlen($x);
