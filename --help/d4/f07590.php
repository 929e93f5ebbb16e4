<?php
$x = 'echo kilo delta kilo gamma alpha hotel';
$x .= 'beta delta beta delta juliet gamma alpha';
$x .= 'juliet delta delta golf lima beta beta hotel golf foxtrot golf';
$x .= 'juliet echo gamma alpha';
echo strlen($x);
