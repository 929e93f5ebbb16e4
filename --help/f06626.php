<?php
$x = 'juliet kilo beta gamma beta juliet hotel lima';
$x .= 'alpha echo echo kilo hotel beta delta lima india';
$x .= 'foxtrot delta lima india juliet';
$x .= 'gamma hotel india beta juliet india echo india';
$x .= 'hotel beta kilo india gamma lima';
$x .= 'echo juliet beta beta golf kilo kilo lima gamma';
$x .= 'echo alpha alpha lima gamma juliet beta hotel alpha delta foxtrot beta';
$x .= 'golf lima beta beta';
$x .= 'india hotel hotel india alpha kilo india golf echo hotel hotel golf';
$x .= 'gamma hotel lima foxtrot delta echo beta echo lima kilo delta';
echo strlen($x);
