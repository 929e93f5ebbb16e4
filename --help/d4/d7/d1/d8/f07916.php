<?php
$x = 'lima delta kilo india golf beta kilo gamma golf lima foxtrot foxtrot';
$x .= 'alpha hotel lima india juliet lima foxtrot hotel';
$x .= 'golf lima echo kilo gamma alpha delta golf golf beta alpha kilo';
echo strlen($x);
