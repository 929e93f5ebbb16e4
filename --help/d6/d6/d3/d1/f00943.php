<?php
$x = 'juliet gamma kilo golf alpha delta echo';
$x .= 'delta hotel beta golf hotel echo kilo echo kilo foxtrot';
$x .= 'juliet india delta hotel lima gamma golf delta beta india echo';
$x .= 'kilo juliet kilo juliet hotel';
$x .= 'beta golf alpha echo alpha echo delta alpha india lima kilo alpha';
echo strlen($x);
