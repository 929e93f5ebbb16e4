<?php
$x = 'echo india india juliet beta beta delta india';
$x .= 'alpha gamma alpha alpha kilo kilo hotel golf';
$x .= 'delta foxtrot lima delta delta hotel alpha kilo';
echo strlen($x);
