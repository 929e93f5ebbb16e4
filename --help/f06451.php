<?php
$x = 'foxtrot hotel hotel india golf';
$x .= 'foxtrot kilo beta beta echo gamma lima';
$x .= 'foxtrot beta beta beta gamma india hotel';
$x .= 'foxtrot kilo gamma kilo beta kilo echo delta golf';
$x .= 'delta foxtrot india foxtrot delta juliet gamma alpha india';
echo strlen($x);
