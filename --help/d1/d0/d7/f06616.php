<?php
$x = 'lima india lima india juliet lima foxtrot alpha';
$x .= 'lima india golf juliet alpha juliet kilo beta juliet juliet echo';
$x .= 'india juliet beta golf beta alpha golf juliet echo golf beta lima';
$x .= 'gamma hotel alpha gamma foxtrot foxtrot foxtrot india gamma echo gamma';
$x .= 'alpha hotel kilo beta india golf beta gamma india juliet echo echo';
$x .= 'foxtrot golf delta golf lima juliet lima juliet beta foxtrot alpha';
$x .= 'hotel india juliet juliet';
$x .= 'delta golf delta foxtrot alpha alpha golf hotel';
$x .= 'delta beta india';
echo strlen($x);
