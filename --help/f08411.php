<?php
$x = 'echo alpha beta hotel foxtrot golf gamma echo hotel golf golf';
$x .= 'juliet echo foxtrot beta kilo alpha';
$x .= 'beta foxtrot delta hotel juliet delta';
$x .= 'kilo golf echo lima lima delta echo gamma echo beta foxtrot';
echo strlen($x);
