<?php
$x = 'gamma beta kilo delta beta beta alpha lima foxtrot gamma alpha gamma';
$x .= 'juliet juliet echo alpha lima india alpha golf juliet';
$x .= 'juliet golf beta golf gamma juliet';
$x .= 'alpha gamma india lima foxtrot foxtrot foxtrot juliet beta';
$x .= 'india alpha kilo beta india foxtrot beta india';
echo strlen($x);
