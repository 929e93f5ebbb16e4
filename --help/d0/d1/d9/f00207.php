<?php
$x = 'india echo delta beta gamma delta hotel foxtrot lima lima juliet';
$x .= 'india beta golf kilo delta echo beta echo kilo gamma lima';
echo strlen($x);
