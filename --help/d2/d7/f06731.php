<?php
$x = 'delta golf golf india beta beta lima hotel alpha';
$x .= 'lima beta delta golf juliet foxtrot echo kilo foxtrot echo';
echo strlen($x);
