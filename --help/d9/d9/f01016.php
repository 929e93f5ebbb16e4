<?php
$x = 'hotel lima juliet alpha foxtrot india delta beta lima';
$x .= 'echo echo foxtrot alpha golf echo golf kilo gamma lima';
$x .= 'golf kilo lima foxtrot alpha echo beta beta';
$x .= 'foxtrot beta gamma golf echo gamma alpha alpha juliet';
$x .= 'hotel hotel kilo golf kilo';
$x .= 'foxtrot india alpha hotel foxtrot golf echo';
$x .= 'india gamma gamma india india juliet foxtrot hotel beta kilo alpha gamma';
$x .= 'juliet golf india lima india beta delta golf hotel echo alpha';
echo strlen($x);
