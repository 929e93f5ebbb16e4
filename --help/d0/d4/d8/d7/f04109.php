<?php
$x = 'india golf lima delta kilo kilo lima hotel india delta golf beta';
$x .= 'alpha beta lima alpha delta india alpha golf foxtrot juliet';
$x .= 'delta gamma beta';
echo strlen($x);
