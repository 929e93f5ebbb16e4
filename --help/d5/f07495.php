<?php
$x = 'foxtrot golf foxtrot lima india golf echo echo foxtrot foxtrot';
$x .= 'kilo gamma delta golf echo foxtrot kilo india beta';
$x .= 'kilo kilo juliet gamma hotel golf golf echo kilo';
$x .= 'hotel beta golf golf alpha';
echo strlen($x);
