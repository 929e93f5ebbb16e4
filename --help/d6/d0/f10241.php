<?php
$x = 'juliet kilo foxtrot beta juliet hotel golf kilo kilo kilo beta';
$x .= 'echo foxtrot juliet echo gamma hotel hotel beta beta';
$x .= 'hotel juliet beta india alpha gamma foxtrot echo juliet beta lima';
$x .= 'gamma alpha gamma foxtrot beta india beta';
$x .= 'gamma golf juliet lima delta juliet echo echo';
$x .= 'juliet india delta alpha india golf juliet gamma golf golf alpha';
$x .= 'gamma alpha gamma echo echo echo echo alpha india alpha alpha';
$x .= 'beta beta kilo delta beta hotel foxtrot delta kilo';
$x .= 'beta lima beta india alpha kilo golf kilo lima delta juliet delta';
$x .= 'india foxtrot juliet india echo foxtrot';
$x .= 'hotel foxtrot kilo gamma delta hotel india echo gamma juliet';
$x .= 'foxtrot kilo lima';
$x .= 'india echo delta alpha lima';
echo strlen($x);
