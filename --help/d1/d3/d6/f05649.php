<?php
$x = 'india foxtrot foxtrot india lima india gamma echo india';
$x .= 'hotel gamma foxtrot beta hotel';
$x .= 'echo kilo kilo lima alpha echo gamma beta';
$x .= 'india kilo kilo beta juliet juliet beta alpha juliet juliet';
echo strlen($x);
