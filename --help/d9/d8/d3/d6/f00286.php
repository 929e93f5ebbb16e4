<?php
$x = 'foxtrot lima alpha echo delta india echo kilo golf golf';
$x .= 'foxtrot india hotel alpha delta delta alpha';
$x .= 'golf india juliet beta juliet kilo beta lima';
$x .= 'delta beta india foxtrot foxtrot gamma juliet';
$x .= 'delta foxtrot kilo delta echo juliet foxtrot india hotel kilo echo hotel';
echo strlen($x);
