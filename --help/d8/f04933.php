<?php
$x = 'juliet juliet juliet hotel lima';
$x .= 'hotel beta delta kilo india kilo beta hotel foxtrot lima kilo';
$x .= 'india delta juliet echo lima foxtrot kilo';
$x .= 'beta delta lima alpha delta juliet gamma india';
$x .= 'lima juliet india foxtrot kilo india';
$x .= 'foxtrot juliet lima';
$x .= 'beta juliet kilo foxtrot india india golf juliet hotel juliet kilo kilo';
$x .= 'foxtrot foxtrot echo india kilo delta foxtrot golf beta hotel india';
$x .= 'beta beta hotel';
$x .= 'hotel echo gamma lima delta delta gamma kilo gamma alpha';
echo strlen($x);
