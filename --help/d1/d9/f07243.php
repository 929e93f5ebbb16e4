<?php
$x = 'golf india foxtrot beta kilo hotel golf hotel kilo beta kilo kilo';
$x .= 'golf echo beta lima foxtrot echo alpha golf kilo juliet lima india';
$x .= 'hotel golf foxtrot beta golf lima gamma beta';
$x .= 'golf india lima india india beta hotel alpha';
$x .= 'india lima lima india echo';
$x .= 'hotel alpha foxtrot alpha alpha beta golf foxtrot gamma';
$x .= 'lima foxtrot hotel india beta india juliet echo';
$x .= 'foxtrot foxtrot juliet hotel gamma kilo beta foxtrot hotel gamma';
$x .= 'juliet juliet juliet golf india';
$x .= 'beta alpha foxtrot lima foxtrot echo kilo';
$x .= 'gamma kilo foxtrot india beta gamma';
$x .= 'india foxtrot beta kilo hotel';
$x .= 'alpha golf kilo foxtrot alpha india hotel alpha kilo beta alpha delta';
$x .= 'gamma gamma golf hotel echo echo echo beta gamma';
echo strlen($x);
