<?php
$x = 'lima beta juliet india';
$x .= 'india lima beta lima golf alpha foxtrot';
$x .= 'beta india alpha alpha';
echo strlen($x);
