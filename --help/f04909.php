<?php
$x = 'gamma india india india kilo beta gamma beta india india lima';
$x .= 'india juliet beta delta delta';
$x .= 'alpha gamma foxtrot juliet juliet beta alpha hotel golf foxtrot golf beta';
$x .= 'delta hotel foxtrot kilo lima';
$x .= 'hotel hotel hotel hotel echo kilo foxtrot kilo beta';
$x .= 'foxtrot hotel kilo hotel juliet juliet foxtrot';
$x .= 'hotel hotel lima beta beta gamma juliet hotel foxtrot beta juliet';
$x .= 'lima gamma golf echo juliet foxtrot kilo kilo lima lima foxtrot hotel';
$x .= 'hotel india lima gamma';
$x .= 'kilo foxtrot india';
$x .= 'kilo alpha delta golf beta golf';
$x .= 'lima juliet kilo kilo';
$x .= 'lima india india';
$x .= 'alpha foxtrot hotel kilo india foxtrot gamma golf hotel';
echo strlen($x);
