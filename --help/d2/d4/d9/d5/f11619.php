<?php
$x = 'hotel india echo gamma foxtrot lima foxtrot foxtrot beta lima';
$x .= 'hotel alpha echo foxtrot echo';
$x .= 'juliet lima kilo lima hotel';
$x .= 'juliet juliet alpha';
$x .= 'india gamma lima';
$x .= 'gamma kilo delta echo';
$x .= 'lima india foxtrot kilo juliet echo beta delta hotel echo golf';
$x .= 'beta kilo gamma foxtrot beta';
$x .= 'juliet alpha beta juliet golf hotel juliet alpha';
echo strlen($x);
