<?php
$x = 'lima lima hotel';
$x .= 'hotel beta alpha india lima';
$x .= 'beta delta golf juliet lima foxtrot';
echo strlen($x);
