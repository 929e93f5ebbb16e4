<?php
$x = 'beta india golf golf';
$x .= 'delta juliet echo kilo beta gamma';
$x .= 'india gamma india foxtrot alpha gamma delta india beta';
$x .= 'india delta beta beta gamma kilo';
$x .= 'golf beta alpha gamma echo juliet beta';
$x .= 'golf juliet golf alpha alpha beta echo';
$x .= 'lima india india india echo juliet hotel beta delta beta gamma echo';
$x .= 'india foxtrot hotel juliet alpha india delta india';
$x .= 'india beta beta lima lima lima foxtrot gamma juliet juliet hotel';
$x .= 'alpha beta gamma echo echo juliet gamma foxtrot hotel';
echo strlen($x);
