<?php
$x = 'alpha echo kilo';
$x .= 'india beta echo delta lima alpha';
$x .= 'delta foxtrot beta beta golf beta juliet';
echo strlen($x);
