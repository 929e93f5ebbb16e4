<?php
$x = 'foxtrot hotel juliet gamma';
$x .= 'alpha alpha india hotel echo kilo delta beta';
$x .= 'gamma lima gamma foxtrot lima india hotel alpha beta';
$x .= 'kilo gamma lima gamma golf beta';
$x .= 'juliet india golf';
$x .= 'kilo gamma hotel india juliet juliet gamma foxtrot india';
$x .= 'juliet echo golf golf juliet alpha india';
$x .= 'kilo kilo hotel juliet india beta juliet foxtrot echo echo foxtrot echo';
$x .= 'alpha foxtrot india beta echo gamma delta echo juliet juliet';
$x .= 'alpha golf india golf beta echo';
$x .= 'alpha juliet beta';
$x .= 'golf echo echo hotel';
$x .= 'alpha delta kilo foxtrot beta golf delta';
$x .= 'echo delta echo lima hotel gamma gamma alpha golf foxtrot';
echo strlen($x);
