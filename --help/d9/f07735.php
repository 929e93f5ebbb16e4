<?php
$x = 'gamma delta delta gamma foxtrot gamma alpha';
$x .= 'juliet golf juliet beta india echo gamma echo kilo golf beta alpha';
$x .= 'echo juliet juliet lima';
$x .= 'india india kilo gamma india golf';
$x .= 'india juliet golf beta foxtrot';
echo strlen($x);
