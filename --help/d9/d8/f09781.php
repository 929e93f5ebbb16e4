<?php
$x = 'india india delta';
$x .= 'india echo kilo gamma lima beta juliet beta echo gamma';
echo strlen($x);
