<?php
$x = 'juliet india alpha beta echo beta gamma lima delta delta lima kilo';
$x .= 'golf juliet alpha india golf';
$x .= 'golf delta echo beta gamma gamma india';
$x .= 'hotel beta hotel foxtrot beta kilo';
$x .= 'hotel kilo foxtrot golf echo kilo delta foxtrot hotel';
echo strlen($x);
