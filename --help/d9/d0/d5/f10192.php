<?php
$x = 'alpha india beta foxtrot golf delta delta alpha beta india';
$x .= 'hotel foxtrot beta kilo hotel beta lima lima delta india';
$x .= 'delta delta golf';
$x .= 'lima delta gamma foxtrot';
$x .= 'echo gamma echo kilo india';
$x .= 'foxtrot juliet golf echo hotel gamma delta kilo india hotel';
$x .= 'delta beta kilo india juliet gamma';
$x .= 'alpha golf delta delta juliet echo';
echo strlen($x);
