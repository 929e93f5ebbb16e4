<?php
$x = 'delta delta alpha alpha echo lima';
$x .= 'delta juliet hotel gamma beta delta lima beta india india golf foxtrot';
$x .= 'lima kilo gamma foxtrot echo';
echo strlen($x);
