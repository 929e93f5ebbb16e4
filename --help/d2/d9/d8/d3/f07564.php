<?php
$x = 'lima hotel alpha';
$x .= 'gamma india lima';
$x .= 'hotel beta juliet foxtrot alpha beta echo gamma delta beta india';
$x .= 'india lima lima foxtrot gamma echo delta foxtrot';
echo strlen($x);
