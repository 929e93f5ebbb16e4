<?php
$x = 'foxtrot india beta lima lima gamma kilo beta';
$x .= 'beta gamma beta juliet echo gamma';
$x .= 'foxtrot foxtrot gamma juliet beta gamma kilo gamma foxtrot alpha golf';
$x .= 'golf foxtrot gamma india india alpha foxtrot foxtrot echo kilo hotel alpha';
$x .= 'gamma golf juliet foxtrot beta juliet lima alpha hotel lima golf juliet';
$x .= 'golf kilo delta delta delta india echo lima kilo';
$x .= 'kilo lima echo';
$x .= 'foxtrot india foxtrot india juliet';
$x .= 'lima delta kilo beta delta delta india juliet';
$x .= 'delta foxtrot golf echo kilo kilo echo kilo golf echo gamma';
$x .= 'delta foxtrot lima delta beta delta alpha';
$x .= 'lima hotel juliet juliet echo beta india golf alpha india echo india';
echo strlen($x);
