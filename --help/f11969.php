<?php
$x = 'juliet alpha delta foxtrot beta foxtrot juliet golf';
$x .= 'juliet kilo kilo echo kilo hotel lima golf beta echo gamma';
$x .= 'lima alpha foxtrot beta juliet foxtrot';
$x .= 'alpha golf hotel golf foxtrot foxtrot golf kilo alpha beta';
echo strlen($x);
