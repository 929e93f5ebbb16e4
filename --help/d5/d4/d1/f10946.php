<?php
$x = 'foxtrot kilo lima kilo india echo foxtrot echo foxtrot';
$x .= 'india india delta golf lima beta kilo india golf lima kilo';
$x .= 'kilo alpha india india delta beta india beta golf echo lima beta';
$x .= 'hotel echo kilo delta hotel india kilo kilo';
$x .= 'echo alpha beta gamma golf lima hotel golf juliet beta';
$x .= 'india hotel alpha juliet hotel beta echo';
echo strlen($x);
