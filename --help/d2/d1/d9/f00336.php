<?php
$x = 'lima kilo gamma beta beta juliet hotel gamma india beta golf lima';
$x .= 'lima foxtrot foxtrot gamma beta beta';
$x .= 'juliet beta alpha alpha hotel alpha juliet lima golf delta golf';
$x .= 'lima gamma golf';
echo strlen($x);
