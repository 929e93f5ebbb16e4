<?php
$x = 'alpha foxtrot gamma echo juliet india india india golf';
$x .= 'alpha gamma kilo hotel juliet india echo lima foxtrot';
$x .= 'juliet lima kilo foxtrot gamma kilo echo gamma delta';
$x .= 'kilo hotel foxtrot beta lima juliet golf alpha';
$x .= 'beta beta beta india kilo golf juliet hotel kilo';
$x .= 'alpha hotel echo alpha golf beta golf delta alpha';
echo strlen($x);
