<?php
$x = 'foxtrot echo kilo kilo gamma alpha delta hotel gamma';
$x .= 'alpha foxtrot foxtrot juliet beta hotel kilo';
$x .= 'beta kilo golf delta gamma alpha beta hotel';
$x .= 'hotel beta echo lima';
$x .= 'kilo beta hotel hotel beta alpha gamma';
$x .= 'echo lima juliet delta alpha hotel golf kilo';
$x .= 'hotel kilo kilo beta gamma india lima echo kilo india';
$x .= 'echo alpha alpha beta beta alpha foxtrot kilo';
$x .= 'hotel hotel foxtrot beta alpha alpha delta';
$x .= 'juliet lima gamma golf juliet india golf delta golf india echo echo';
$x .= 'echo india kilo lima';
$x .= 'gamma alpha golf';
$x .= 'alpha echo india lima kilo beta kilo';
$x .= 'golf hotel lima';
echo strlen($x);
