<?php
$x = 'hotel alpha golf golf beta delta lima delta beta golf';
$x .= 'gamma india beta';
$x .= 'alpha beta alpha juliet alpha foxtrot echo india';
$x .= 'alpha alpha juliet delta india lima';
$x .= 'beta lima kilo delta kilo beta delta hotel golf';
echo strlen($x);
