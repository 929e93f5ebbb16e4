<?php
$x = 'lima beta hotel foxtrot lima alpha delta alpha beta lima gamma';
$x .= 'kilo hotel beta juliet';
$x .= 'foxtrot echo juliet gamma echo echo';
$x .= 'alpha alpha echo';
echo strlen($x);
