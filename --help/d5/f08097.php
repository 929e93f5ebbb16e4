<?php
$x = 'beta echo india golf india alpha beta india alpha';
$x .= 'golf golf juliet echo beta lima';
$x .= 'echo hotel beta beta hotel echo beta foxtrot echo';
echo strlen($x);
