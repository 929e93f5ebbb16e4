<?php
$x = 'india delta india';
$x .= 'delta kilo gamma';
$x .= 'hotel india foxtrot echo alpha echo india foxtrot';
$x .= 'juliet lima kilo hotel foxtrot echo gamma hotel india lima kilo';
$x .= 'delta foxtrot kilo kilo lima gamma foxtrot foxtrot lima lima alpha';
$x .= 'juliet kilo echo gamma kilo gamma juliet';
$x .= 'alpha india golf india echo alpha alpha hotel lima beta foxtrot foxtrot';
echo strlen($x);
